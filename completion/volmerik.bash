# bash completion for volmerik, the frame suite's menu: its options, the programs of --start,
# the option digit, the load cases of --analyze and --picture, the CSV folder of the one and
# the PNG file of the other, and job files. A job need not exist as a file: beside *.JOB
# files, each mesh, load or property file offers the job it belongs to (BRIDGE.MSH offers
# BRIDGE.JOB).

# The jobs and folders whose names begin with $1.
_volmerik_jobs() {
  local path folder name
  local -A offered=()
  while IFS= read -r path; do
    folder=
    [[ $path == */* ]] && folder=${path%/*}/
    name=${path##*/}
    if [[ -d $path ]]; then
      :
    elif [[ ${name^^} == *.JOB ]]; then
      :
    elif [[ $name == *.MSH || $name == *.LDS || $name == *.PRP ]]; then
      path=$folder${name%%.*}.JOB
    else
      continue
    fi
    if [[ -z ${offered[$path]+yes} ]]; then
      offered[$path]=yes
      COMPREPLY+=("$path")
    fi
  done < <(compgen -f -- "$1")
}

_volmerik_folders() {
  local path
  while IFS= read -r path; do COMPREPLY+=("$path"); done < <(compgen -d -- "$1")
}

_volmerik() {
  local word=${COMP_WORDS[COMP_CWORD]}
  # The arguments before the one being completed.
  local -a before=("${COMP_WORDS[@]:1:COMP_CWORD-1}")
  COMPREPLY=()
  local form=${before[0]-}
  local place=${#before[@]}
  case $form in
    "")
      if [[ $word == -* ]]; then
        COMPREPLY=($(compgen -W "--start --check --reorder --export --import --analyze --picture \
          --help --version" -- "$word"))
      else
        _volmerik_jobs "$word"
      fi
      ;;
    --start)
      case $place in
        1) COMPREPLY=($(compgen -W "tarvelo briskan quendol" -- "$word")) ;;
        2) _volmerik_jobs "$word" ;;
        3) COMPREPLY=($(compgen -W "0 1 2 3 4 5 6 7 8 9" -- "$word")) ;;
      esac
      ;;
    --check)
      [[ $place -eq 1 ]] && _volmerik_jobs "$word"
      ;;
    --export | --import)
      case $place in
        1) _volmerik_jobs "$word" ;;
        2) _volmerik_folders "$word" ;;
      esac
      ;;
    --reorder)
      if [[ $place -eq 1 ]]; then
        _volmerik_jobs "$word"
      elif [[ ${before[place - 1]} != --seconds ]]; then
        # Each option once; after --seconds comes a number of the user's own.
        local option options=
        for option in --seconds --write; do
          [[ " ${before[*]} " == *" $option "* ]] || options+=" $option"
        done
        COMPREPLY=($(compgen -W "$options" -- "$word"))
      fi
      ;;
    --analyze | --analyse | --picture)
      local last=${before[place - 1]}
      if [[ $place -eq 1 ]]; then
        _volmerik_jobs "$word"
      elif [[ $last == --case ]]; then
        COMPREPLY=($(compgen -W "1 2 3 4 5 6 7 8" -- "$word"))
      elif [[ $last == --csv ]]; then
        _volmerik_folders "$word"
      elif [[ $last == --png ]]; then
        COMPREPLY=($(compgen -f -X '!*.[pP][nN][gG]' -- "$word") $(compgen -d -- "$word"))
      else
        # Each option once; --results and --moments are one choice.
        local option options=
        local offered="--case --csv"
        [[ $form == --picture ]] && offered="--case --results --moments --png"
        for option in $offered; do
          [[ " ${before[*]} " == *" $option "* ]] && continue
          [[ $option == --results || $option == --moments ]] &&
            [[ " ${before[*]} " == *" --results "* || " ${before[*]} " == *" --moments "* ]] &&
            continue
          options+=" $option"
        done
        COMPREPLY=($(compgen -W "$options" -- "$word"))
      fi
      ;;
    --help | --version) ;;
    -*) ;;
    *)
      [[ $place -eq 1 ]] && COMPREPLY=($(compgen -W "0 1 2 3 4 5 6 7 8 9" -- "$word"))
      ;;
  esac
  return 0
}

complete -o filenames -F _volmerik volmerik
